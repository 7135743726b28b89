#pragma once

#include <QString>

namespace velkaro {

// The website address, a bare host name: the caption of the link label.
QString SiteAddress();
// The caption of the label that introduces the link.
QString SiteCaption();
// Asks the desktop to open the website with the user's default program; reports nothing.
void OpenSite();

}  // namespace velkaro
