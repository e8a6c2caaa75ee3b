#pragma once

#include <QString>

#include <functional>

namespace updater {

struct InstallOutcome {
    enum Kind {
        Done,
        PermissionError, // refused, in use or locked: worth waiting and trying again
        OtherError,
    };
    Kind kind = Done;
    QString error;
};

struct InstallRequest {
    QString package;
    QString dir;
    QString own_file_name; // the running updater's file name, never replaced
    std::function<void(int)> progress;
};

// Unpacks every member of the package into the folder, in archive order.
// Each file is written beside its target and renamed into place.
InstallOutcome install_package(const InstallRequest& request);

} // namespace updater
