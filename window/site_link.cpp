#include "site_link.h"

// Placeholder until the website link lands.
namespace velkaro {

QString SiteAddress() { return QStringLiteral("velkaro.example.org"); }
QString SiteCaption() { return QStringLiteral("Сайт программы:"); }
void OpenSite() {}

}  // namespace velkaro
