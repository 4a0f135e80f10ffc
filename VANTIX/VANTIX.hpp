// VANTIX: the programs' one header. Records, tables, settings and enumerations, the routines a
// program calls, and the hooks a program may supply; each module of VANTIX_LIB/ declares its
// own in its header, and the toolkit's files include those headers, not this one.
//
// A program does not write main(): it defines vantix::program_main() (startup/startup.hpp).
#pragma once

#include "VANTIX/VANTIX_LIB/records/checked_table.hpp"
#include "VANTIX/VANTIX_LIB/records/control_records.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/records/state_records.hpp"

#include "VANTIX/VANTIX_LIB/choosers/choosers.hpp"
#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/drawing/drawing.hpp"
#include "VANTIX/VANTIX_LIB/graphs/graphs.hpp"
#include "VANTIX/VANTIX_LIB/hint/hint.hpp"
#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/hooks/hooks.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/lists/lists.hpp"
#include "VANTIX/VANTIX_LIB/menus/menus.hpp"
#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"
#include "VANTIX/VANTIX_LIB/popups/popups.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll.hpp"
#include "VANTIX/VANTIX_LIB/sliders/sliders.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "VANTIX/VANTIX_LIB/styled/styled_text.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
