/*
 * Moves the soft file-size limit and keeps the hard one, so lift() can raise it again.
 */
#include "FileSizeLimit.h"

#include <csignal>

void FileSizeLimit::set(rlim_t bytes)
{
    // By default this signal ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void FileSizeLimit::lift()
{
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}
