// SPDX-License-Identifier: MIT
#include "interfacesuite.h"
#include "spokeplotinterface.h"

// The names hosts reach the radar charts by, against the charts themselves.
int main(int argc, char **argv)
{
    return runInterfaceSuite(argc, argv, Spokeplot::Interface::classes);
}
