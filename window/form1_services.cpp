#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>

#include "app_assets.h"
#include "form1.h"
#include "product.h"

// The window operations of the calculation, over the real controls.
namespace velkaro {

std::string Form1::ReadEntryField(EntryField field) {
    const QLineEdit* entry = nullptr;
    switch (field) {
        case EntryField::VinT:
            entry = VinT;
            break;
        case EntryField::VoutT:
            entry = VoutT;
            break;
        case EntryField::ioutT:
            entry = ioutT;
            break;
        case EntryField::vrippleT:
            entry = vrippleT;
            break;
        case EntryField::fminT:
            entry = fminT;
            break;
    }
    return entry->text().toStdString();
}

void Form1::SetReportText(const std::string& text) {
    // The document takes each CR LF as one line break, so the lines show without a stray
    // glyph and a copy gives them one a line.
    Result->setPlainText(QString::fromStdString(text));
}

void Form1::ShowSchematic(Topology topology) {
    // A holder loads its picture when first asked, so start-up draws only the step-down one.
    QLabel* holder = topology == Topology::StepUp ? StepUP : StepDown;
    if (holder->pixmap().isNull()) holder->setPixmap(SchematicPicture(topology));
    const QPixmap picture = holder->pixmap();
    Image1->setPixmap(picture);
    Image1->resize(picture.deviceIndependentSize().toSize());
}

void Form1::ShowMessage(const std::string& prompt, const std::optional<std::string>& title) {
    QMessageBox box(QMessageBox::Information,
                    title ? QString::fromStdString(*title) : ProductName(),
                    QString::fromStdString(prompt), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace velkaro
