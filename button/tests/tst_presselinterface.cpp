// SPDX-License-Identifier: MIT
#include "interfacesuite.h"
#include "presselinterface.h"

// The names hosts reach the button by, against the button itself.
int main(int argc, char **argv)
{
    return runInterfaceSuite(argc, argv, Tactora::Interface::classes);
}
