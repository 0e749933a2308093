#pragma once

#include <fstream>
#include <string>

// The number after `key` ("VmRSS:") in a process's /proc/<pid>/<file>, or -1 when there is none.
inline long procField(long pid, const char *file, const char *key) {
    std::ifstream fields("/proc/" + std::to_string(pid) + '/' + file);
    std::string name;
    while (fields >> name) {
        if (name == key) {
            long value = 0;
            fields >> value;
            return value;
        }
        fields.ignore(1 << 16, '\n');
    }
    return -1;
}
