#include "form1.h"

#include <QPushButton>

#include "clickable_label.h"
#include "com_ctrls.h"
#include "on_screen.h"
#include "site_link.h"
#include "velkaro/converter.h"

namespace velkaro {

// A fixed-size tool window with a close box and no minimise or maximise box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

Form1::Form1() : QWidget(nullptr, kWindowFlags) {
    Initialize();
    CreateControls();
    SetTabOrder();
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(Label11, &ClickableLabel::clicked, this, &Form1::Label11Click);
    Load();
    // The stored place, unless that would put part of the window off its screen.
    KeepOnScreen(*this);
    Command1->setFocus();
}

// Runs before any control exists, so that they are created with the desktop's look.
void Form1::Initialize() { static_cast<void>(InitComCtrls()); }

void Form1::Load() {
    InitDesignState(state_);
    ShowSchematic(Topology::StepDown);
}

void Form1::Command1Click() { CalculateConverter(state_, *this); }

void Form1::Label11Click() { OpenSite(); }

}  // namespace velkaro
