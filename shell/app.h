// Application-wide set-up shared by the program, its tests and benchmarks.
#pragma once

class QApplication;

namespace shell {

// Style, default font and menu bar behaviour; call once after QApplication.
void setUpApplication(QApplication &app);

} // namespace shell
