// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <csignal>
#include <functional>
#include <sys/resource.h>

// Runs write with the file size limit at bytes: a write that reaches it fails as on a disk with
// that much room left.
inline QString underFileSizeLimit(rlim_t bytes, const std::function<QString()>& write) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    limited.rlim_cur = bytes;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    const QString reason = write();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    return reason;
}
