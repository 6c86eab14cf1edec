// Always-on assertion for programmer errors (never for bad input files): logs and aborts.
#pragma once

void CheckFailed(const char* file, int line, const char* expression);

#define CHECK(cond)                                  \
    do {                                             \
        if (!(cond)) {                               \
            CheckFailed(__FILE__, __LINE__, #cond);  \
        }                                            \
    } while (0)
