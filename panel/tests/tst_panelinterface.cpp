// SPDX-License-Identifier: MIT
#include "interfacesuite.h"
#include "panelinterface.h"

// The names hosts reach the panel by, against the panel itself.
int main(int argc, char **argv)
{
    return runInterfaceSuite(argc, argv, Panel::Interface::classes);
}
