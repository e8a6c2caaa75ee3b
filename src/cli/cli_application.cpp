#include "cli/cli_application.h"

#include "core/records/config_manager.h"
#include "core/records/interface_language.h"

#include <QCoreApplication>

#include <memory>

namespace quorlin::cli {

namespace {
int* program_argc = nullptr;
char** program_argv = nullptr;
std::unique_ptr<QCoreApplication> application;
} // namespace

ApplicationScope::ApplicationScope(int& argc, char** argv)
{
    program_argc = &argc;
    program_argv = argv;
}

ApplicationScope::~ApplicationScope()
{
    application.reset();
}

void start_application()
{
    if (application)
        return;
    application = std::make_unique<QCoreApplication>(*program_argc, program_argv);
    install_translations(*application, interface_language(data_folder()));
}

} // namespace quorlin::cli
