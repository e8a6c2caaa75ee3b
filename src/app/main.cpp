// The program entry of quorlin.
#include "core/base/version.h"
#include "core/records/config_manager.h"
#include "core/records/interface_language.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/start_folder.h"
#include "ui/widgets/resource_files.h"

#include <QApplication>
#include <QIcon>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const char* const STYLE_SHEET
    = R"(QMainWindow, QWidget { font-family: "Microsoft YaHei", "Segoe UI", sans-serif; font-size: 9pt; color: #1a1a1a; }
QGroupBox { font-weight: bold; color: #000000; border: 1px solid #999; border-radius: 3px; margin-top: 6px; padding-top: 10px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #000000; }
QLabel { color: #1a1a1a; }
QCheckBox { color: #1a1a1a; }
QTreeView, QTableView, QListView { border: 1px solid #999; alternate-background-color: #f5f5f5; color: #1a1a1a; }
QPushButton { padding: 4px 12px; min-height: 20px; color: #1a1a1a; }
QLineEdit, QSpinBox, QComboBox { padding: 2px 4px; min-height: 18px; color: #1a1a1a; }
QMenuBar { color: #1a1a1a; }
QMenu { color: #1a1a1a; }
QStatusBar { color: #1a1a1a; }
)";

// The failure texts, translated while the application and its translator
// still exist: a failure may be caught after both are gone.
struct FailureTexts {
    std::string error;
    std::string press_enter;
};
const char* const FAILURE_ERROR = QT_TRANSLATE_NOOP("Startup", "程序错误: ");
const char* const FAILURE_PRESS_ENTER = QT_TRANSLATE_NOOP("Startup", "按回车键退出...");
FailureTexts failure_texts {FAILURE_ERROR, FAILURE_PRESS_ENTER};

void translate_failure_texts()
{
    failure_texts = {QCoreApplication::translate("Startup", FAILURE_ERROR).toStdString(),
        QCoreApplication::translate("Startup", FAILURE_PRESS_ENTER).toStdString()};
}

const char* const USAGE = R"(Usage: quorlin [FOLDER | ENTRY...]
       quorlin --help | --version

Opens the batch renamer's window. A single FOLDER (a path or a file://
address) is shown as the folder; several files or folders are listed
exactly, each as an entry of its own. Without a display, quorlin-cli
applies the same rules.
)";

bool is_set(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// What a terminal asks for, answered there: the version, the usage, and a
// plain refusal where no window can open (Qt would abort with a hint to
// reinstall).
std::optional<int> answer_without_window(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "quorlin " << quorlin::VERSION << '\n';
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << USAGE;
        return 0;
    }
    const bool platform_named
        = is_set("QT_QPA_PLATFORM") || std::any_of(argv + 1, argv + argc, [](const char* arg) {
              // Qt takes its options with one dash or two.
              return std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "--platform") == 0;
          });
    if (!platform_named && !is_set("DISPLAY") && !is_set("WAYLAND_DISPLAY")) {
        std::cerr << "quorlin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "quorlin-cli renames without one\n";
        return 1;
    }
    return std::nullopt;
}

int run(int& argc, char** argv)
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setStyle(u"Fusion"_s);
    // Our texts and Qt's own in the chosen language, where its translation is installed.
    quorlin::install_translations(app, quorlin::interface_language(quorlin::data_folder()));
    translate_failure_texts();
    if (const QString icon = quorlin::find_application_icon(quorlin::icon_search_folders()); !icon.isEmpty())
        QApplication::setWindowIcon(QIcon(icon));
    app.setStyleSheet(QString::fromUtf8(STYLE_SHEET));

    // Qt has taken its own options out of argv; what is left may name a folder
    // to open (a file manager's "open with").
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    quorlin::QtDialogs dialogs;
    quorlin::MainWindow window(dialogs);
    window.show();
    // The start folder opens after the recovery, which may rename in it.
    window.recover_interrupted_batches([&] { quorlin::open_start_arguments(window, arguments); });
    return QApplication::exec();
}

// The failure and where it was caught; the Enter-key wait only when someone can press it.
int report_failure(const char* what)
{
    std::cerr << failure_texts.error << what << '\n';
    void* frames[64];
    const int depth = backtrace(frames, 64);
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    if (isatty(STDIN_FILENO)) {
        std::cerr << failure_texts.press_enter << std::flush;
        std::string line;
        std::getline(std::cin, line);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = answer_without_window(argc, argv))
        return *answered;
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        return report_failure(e.what());
    } catch (...) {
        return report_failure("unknown error");
    }
}
