#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "velkaro/design_state.h"
#include "velkaro/window_services.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velkaro {

class ClickableLabel;

// The program's one window: the five entry fields, the Calculate button, the report box,
// the schematic and the website link. It does no calculation of its own: a press hands
// the design state and this window's operations to the calculation.
class Form1 : public QWidget, public WindowServices {
    Q_OBJECT

  public:
    Form1();

    // The window operations the calculation uses, over the real controls.
    std::string ReadEntryField(EntryField field) override;
    void SetReportText(const std::string& text) override;
    void ShowSchematic(Topology topology) override;
    void ShowMessage(const std::string& prompt, const std::optional<std::string>& title) override;

  private:
    // The four events the window handles, and no others.
    void Initialize();
    void Load();
    void Command1Click();
    void Label11Click();

    void CreateControls();
    void SetTabOrder();

    DesignState state_;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* VinT = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* VoutT = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* ioutT = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* vrippleT = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* fminT = nullptr;
    QLabel* Label10 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QPlainTextEdit* Result = nullptr;
    QPushButton* Command1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label12 = nullptr;
    ClickableLabel* Label11 = nullptr;
    QLabel* StepDown = nullptr;
    QLabel* StepUP = nullptr;
};

}  // namespace velkaro
