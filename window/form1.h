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

    // The controls keep their designer-style names: entry fields end in T, the rest carry
    // their kind and a number. The object names match, and the tests find controls by them.
    QGroupBox* Frame1 = nullptr;    // frame "Параметры" around the five entries
    QLabel* Label1 = nullptr;       // caption of VinT
    QLineEdit* VinT = nullptr;      // input voltage, volts
    QLabel* Label6 = nullptr;       // unit of VinT
    QLabel* Label2 = nullptr;       // caption of VoutT
    QLineEdit* VoutT = nullptr;     // wanted output voltage, volts
    QLabel* Label7 = nullptr;       // unit of VoutT
    QLabel* Label3 = nullptr;       // caption of ioutT
    QLineEdit* ioutT = nullptr;     // maximum output current, milliamperes
    QLabel* Label8 = nullptr;       // unit of ioutT
    QLabel* Label4 = nullptr;       // caption of vrippleT
    QLineEdit* vrippleT = nullptr;  // permitted ripple, millivolts
    QLabel* Label9 = nullptr;       // unit of vrippleT
    QLabel* Label5 = nullptr;       // caption of fminT
    QLineEdit* fminT = nullptr;     // switching frequency, kilohertz
    QLabel* Label10 = nullptr;      // unit of fminT
    QGroupBox* Frame3 = nullptr;    // frame "Результат расчёта" around the report
    QPlainTextEdit* Result = nullptr;   // the report box; each press replaces it, none reads it
    QPushButton* Command1 = nullptr;    // "Расчитать": runs the calculation
    QGroupBox* Frame2 = nullptr;        // frame "Схема" around the schematic
    QLabel* Image1 = nullptr;           // the schematic of the latest topology
    QLabel* Label12 = nullptr;          // the caption before the website link
    ClickableLabel* Label11 = nullptr;  // the website link
    QLabel* StepDown = nullptr;         // hidden; holds the step-down picture for Image1
    QLabel* StepUP = nullptr;           // hidden; holds the step-up picture for Image1
};

}  // namespace velkaro
