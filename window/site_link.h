#pragma once

#include <QString>

namespace velkaro {

// The website address, a bare host name (the build setting SiteAddress): the caption of
// the link label.
QString SiteAddress();
// The caption of the label that introduces the link (the build setting SiteCaption).
QString SiteCaption();
// One request to open https://SiteAddress() with the user's default program. Its outcome
// is not looked at and nothing is shown.
void OpenSite();

}  // namespace velkaro
