/*
 * Passes on the executable's path as TOwnExecutable reports it.
 */
#include "ExePath.h"

#include "OwnExecutable.h"

std::string TExePath::Get() {
    return TOwnExecutable::Path();
}
