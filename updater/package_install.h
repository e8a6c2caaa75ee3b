#pragma once

#include "updater/descriptor.h"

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
    int package_fd = -1; // the open package; each attempt reads it from the start
    QString package; // its path, for messages
    QString dir;
    QString own_file_name; // the running updater's file name, never replaced
    std::function<void(int)> progress;
};

// Opens the package at `path` for reading, unless `package` is open already
// (a download, or a package checked against its hash): the installation
// then reads the very file that was checked, whatever its name now points to.
InstallOutcome open_package(const QString& path, Descriptor& package);

// Unpacks every member of the package into the folder, in archive order.
// Each file is written beside its target and renamed into place.
InstallOutcome install_package(const InstallRequest& request);

} // namespace updater
