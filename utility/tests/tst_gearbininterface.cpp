// SPDX-License-Identifier: MIT
#include "interfacesuite.h"
#include "gearbininterface.h"

// The names hosts reach gearbin's classes by, against the classes themselves.
int main(int argc, char **argv)
{
    return runInterfaceSuite(argc, argv, Gearbin::Interface::classes);
}
