#pragma once

#include "updater/descriptor.h"

#include <QString>

#include <functional>
#include <optional>

namespace updater {

struct InstallOutcome {
    enum Kind {
        Done,
        PermissionError, // refused, in use or locked: worth waiting and trying again
        OtherError,
        // The package itself is refused before or while it is written; no
        // attempt can do better.
        NotEnoughSpace, // its members need more than the folder's free space
        UnsafePackage, // absurd expansion, or a member larger than it declares
    };
    Kind kind = Done;
    QString error;
};

// Bytes that an unprivileged writer may still fill on the folder's file
// system; nothing when the system cannot tell.
std::optional<qint64> free_space_of(int folder_fd);

struct InstallRequest {
    int package_fd = -1; // the open package; each attempt reads it from the start
    QString package; // its path, for messages
    QString dir;
    QString own_file_name; // the running updater's file name, never replaced
    std::function<void(int)> progress;
    std::function<std::optional<qint64>(int folder_fd)> free_space = free_space_of;
};

// Opens the package at `path` for reading, unless `package` is open already
// (a download, or a package checked against its hash): the installation
// then reads the very file that was checked, whatever its name now points to.
InstallOutcome open_package(const QString& path, Descriptor& package);

// Unpacks every member of the package into the folder, in archive order.
// Each file is written beside its target and renamed into place. Before
// anything is written, the members' declared sizes must fit the free space
// and stay within 100 times the package's size; a member whose data grows
// past its declared size stops there.
InstallOutcome install_package(const InstallRequest& request);

} // namespace updater
