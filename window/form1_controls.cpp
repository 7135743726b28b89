#include <limits>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app_assets.h"
#include "clickable_label.h"
#include "default_font.h"
#include "form1.h"
#include "long_line_wrap.h"
#include "product.h"
#include "site_link.h"

// The window and its 25 controls. Geometry is in pixels, each control placed from its
// container's top-left corner (a frame's own corner, so its border and caption lie inside).
namespace velkaro {
namespace {

template <typename Control>
Control* Place(QWidget* container, const char* name, int left, int top, int width, int height) {
    auto* control = new Control(container);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// Its caption lies on its border line (the application's style sees to that), so the
// border runs above and below the controls placed 14 to 18 pixels down.
QGroupBox* Frame(QWidget* container, const char* name, const QString& caption, int left, int top,
                 int width, int height) {
    auto* frame = Place<QGroupBox>(container, name, left, top, width, height);
    frame->setTitle(caption);
    return frame;
}

// Fixed size, top-left text, no access keys, nothing read as markup.
template <typename Control = QLabel>
Control* Caption(QWidget* container, const char* name, const QString& caption, int left, int top,
                 int width, int height) {
    auto* label = Place<Control>(container, name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(caption);
    return label;
}

QLineEdit* Entry(QWidget* container, const char* name, const QString& text, int left, int top,
                 int width, int height) {
    auto* entry = Place<QLineEdit>(container, name, left, top, width, height);
    entry->setMaxLength(std::numeric_limits<int>::max());
    entry->setText(text);
    return entry;
}

// Holds a picture without stretching it; hidden holders are never shown.
QLabel* Image(QWidget* container, const char* name, int left, int top, int width, int height) {
    auto* image = Place<QLabel>(container, name, left, top, width, height);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

}  // namespace

void Form1::CreateControls() {
    setWindowTitle(ProductName());
    setWindowIcon(WindowIcon());
    // A tool window does not end the program on close unless told to.
    setAttribute(Qt::WA_QuitOnClose, true);
    setGeometry(169, 299, 886, 300);
    setFixedSize(886, 300);

    Frame1 = Frame(this, "Frame1", QStringLiteral("Параметры"), 4, 4, 247, 113);
    Label1 = Caption(Frame1, "Label1", QStringLiteral("Входное напряжение"), 10, 18, 111, 13);
    VinT = Entry(Frame1, "VinT", QStringLiteral("12"), 132, 16, 43, 17);
    Label6 = Caption(Frame1, "Label6", QStringLiteral("вольт"), 178, 18, 31, 13);
    Label2 = Caption(Frame1, "Label2", QStringLiteral("Выходное напряжение"), 10, 36, 117, 17);
    VoutT = Entry(Frame1, "VoutT", QStringLiteral("5"), 132, 34, 43, 17);
    Label7 = Caption(Frame1, "Label7", QStringLiteral("вольт"), 178, 36, 31, 13);
    Label3 = Caption(Frame1, "Label3", QStringLiteral("Максимальный ток"), 10, 54, 103, 13);
    ioutT = Entry(Frame1, "ioutT", QStringLiteral("500"), 132, 52, 43, 17);
    Label8 = Caption(Frame1, "Label8", QStringLiteral("милиампер"), 178, 54, 59, 15);
    Label4 = Caption(Frame1, "Label4", QStringLiteral("Пульсации"), 10, 72, 55, 17);
    vrippleT = Entry(Frame1, "vrippleT", QStringLiteral("1"), 132, 70, 43, 17);
    Label9 = Caption(Frame1, "Label9", QStringLiteral("миливольт"), 178, 72, 59, 15);
    Label5 = Caption(Frame1, "Label5", QStringLiteral("Частота"), 10, 90, 47, 17);
    fminT = Entry(Frame1, "fminT", QStringLiteral("44"), 132, 88, 43, 17);
    Label10 = Caption(Frame1, "Label10", QStringLiteral("килогерц"), 178, 90, 53, 13);

    Frame3 = Frame(this, "Frame3", QStringLiteral("Результат расчёта"), 6, 122, 247, 127);
    // Multi-line and editable; without scroll bars it wraps at its width. Tab leaves it,
    // as it leaves every other control.
    Result = Place<QPlainTextEdit>(Frame3, "Result", 8, 14, 229, 105);
    Result->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Result->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Result->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Result->setTabChangesFocus(true);
    KeepLongLinesQuick(Result);

    Command1 = Place<QPushButton>(this, "Command1", 6, 256, 87, 35);
    Command1->setText(QStringLiteral("Расчитать"));
    // Not a default button (this window is no dialog, so Enter in a field starts nothing);
    // auto-default only makes Enter press it while it has the focus, as Space does.
    Command1->setAutoDefault(true);

    Frame2 = Frame(this, "Frame2", QStringLiteral("Схема"), 262, 4, 617, 247);
    Image1 = Image(Frame2, "Image1", 8, 16, 601, 213);

    Label12 = Caption(this, "Label12", SiteCaption(), 616, 284, 167, 13);
    Label11 = Caption<ClickableLabel>(this, "Label11", SiteAddress(), 784, 282, 95, 13);
    QPalette link = Label11->palette();
    link.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label11->setPalette(link);
    QFont underlined = DefaultFont();
    underlined.setUnderline(true);
    Label11->setFont(underlined);
    Label11->setCursor(LinkCursor());

    StepDown = Image(this, "StepDown", 876, 290, 600, 177);
    StepDown->hide();
    StepUP = Image(this, "StepUP", 884, 300, 600, 228);
    StepUP->hide();
}

// Tab goes by the tab indexes, not by the rows on screen.
void Form1::SetTabOrder() {
    QWidget::setTabOrder(Command1, VoutT);
    QWidget::setTabOrder(VoutT, VinT);
    QWidget::setTabOrder(VinT, vrippleT);
    QWidget::setTabOrder(vrippleT, ioutT);
    QWidget::setTabOrder(ioutT, fminT);
    QWidget::setTabOrder(fminT, Result);
    QWidget::setTabOrder(Result, Command1);
}

}  // namespace velkaro
