#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace velkaro::testing {

// Takes the desktop's requests to open https addresses while it lives, so that no test
// starts a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    UrlCatcher();
    ~UrlCatcher() override;
    UrlCatcher(const UrlCatcher&) = delete;
    UrlCatcher& operator=(const UrlCatcher&) = delete;

    // Hands the requests to a slot this object lacks: each open then fails, as it does on
    // a desktop without a browser.
    void FailEachOpen();

    QList<QUrl> urls;

  public slots:
    void open(const QUrl& url);
};

}  // namespace velkaro::testing
