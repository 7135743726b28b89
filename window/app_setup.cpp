#include "app_setup.h"

#include <QApplication>
#include <QFontDatabase>

#include "app_assets.h"
#include "default_font.h"
#include "frame_caption_style.h"
#include "product.h"

namespace velkaro {

void SetUpApplication() {
    QApplication::setApplicationName(ProductName());
    QApplication::setApplicationVersion(ProductVersion());
    QApplication::setStyle(new FrameCaptionStyle);
    // Registered before any control exists, so that every control measures its text in
    // this face whatever fonts the machine has. Without it the default font falls back
    // to a system face, as any Qt program's would.
    static_cast<void>(QFontDatabase::addApplicationFontFromData(ProgramFontData()));
    QApplication::setFont(DefaultFont());
}

}  // namespace velkaro
