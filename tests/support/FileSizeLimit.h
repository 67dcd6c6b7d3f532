#pragma once

#include <sys/resource.h>

// Files written by this process can grow to a number of bytes at most while the limit
// is in force: a disk that fills up after that many bytes. A write beyond it comes back
// short or fails (SIGXFSZ is ignored from the first set on).
class FileSizeLimit
{
public:
    static void set(rlim_t bytes);
    static void lift();
};
