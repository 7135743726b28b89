/*
 * Polls every 10 ms for an active QMessageBox and records what it shows, then presses OK or
 * rejects it. The snapshot callback adds what the window showed at that moment.
 */
#include "modal_box_reader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace velkaro::testing {

ModalBoxReader::ModalBoxReader(Snapshot snapshot, int bound_ms)
    : snapshot_(std::move(snapshot)), bound_ms_(bound_ms) {
    // The timer keeps firing inside the nested loop that an open box runs. That is how a box is
    // read and closed while the press that opened it is still blocked.
    connect(&timer_, &QTimer::timeout, this, &ModalBoxReader::Poll);
    elapsed_.start();
    timer_.start(10);
}

void ModalBoxReader::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (elapsed_.elapsed() > bound_ms_) {
        timer_.stop();
        seen_.gave_up = true;
        if (box) box->reject();
        return;
    }
    if (!box || !box->isVisible()) return;
    SeenBox seen;
    seen.text = box->text();
    seen.title = box->windowTitle();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    seen.modal = box->isModal();
    seen.owner = box->parentWidget();
    if (snapshot_) snapshot_(seen);
    seen_.boxes.append(seen);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->reject();
    }
}

}  // namespace velkaro::testing
