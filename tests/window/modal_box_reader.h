#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

namespace velkaro::testing {

// A message box as it was seen while open.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    QWidget* owner = nullptr;
    // What the window showed while the box was open.
    QString report;
    QSize picture;
};

struct SeenBoxes {
    QList<SeenBox> boxes;
    bool gave_up = false;
};

// Reads the message boxes a press opens: polls for an open modal box, records it and what
// the window showed at that moment, and presses its OK button. Gives up after a bound and
// closes any box still open then, so that no test can hang in a modal loop.
class ModalBoxReader : public QObject {
    Q_OBJECT

  public:
    using Snapshot = std::function<void(SeenBox&)>;

    explicit ModalBoxReader(Snapshot snapshot, int bound_ms = 10000);

    const SeenBoxes& seen() const { return seen_; }

  private:
    void Poll();

    SeenBoxes seen_;
    Snapshot snapshot_;
    int bound_ms_;
    QTimer timer_;
    QElapsedTimer elapsed_;
};

}  // namespace velkaro::testing
