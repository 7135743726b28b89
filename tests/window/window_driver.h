#pragma once

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include "app_assets.h"
#include "entry_texts.h"
#include "form1.h"
#include "modal_box_reader.h"

namespace velkaro::testing {

// Whether the image shows the topology's schematic, pixel for pixel.
inline bool Shows(const QLabel* image, Topology topology) {
    return image->pixmap().toImage() == SchematicPicture(topology).toImage();
}

// Opens the main window as the program does and works it as a user would: clicks, keys
// and typed text. Failures are reported through QTest in the calling test.
class WindowDriver {
  public:
    WindowDriver();

    Form1& form() { return *form_; }
    template <typename Control = QWidget>
    Control* control(const char* name) const {
        return form_->findChild<Control*>(QString::fromLatin1(name));
    }

    // Clicks into the field, selects what it holds and types the text over it.
    void Type(const char* field, const QString& text);
    void SetEntries(const EntryTexts& entries);
    // Clicks "Расчитать" and reads every box the press opens.
    SeenBoxes Press();
    // Runs a key press on the focused control while reading the boxes it opens.
    SeenBoxes KeyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QString Report() const { return control<QPlainTextEdit>("Result")->toPlainText(); }
    QLabel* Picture() const { return control<QLabel>("Image1"); }

  private:
    ModalBoxReader::Snapshot Snapshot();

    std::unique_ptr<Form1> form_;
};

}  // namespace velkaro::testing
