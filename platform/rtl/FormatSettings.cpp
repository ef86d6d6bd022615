/*
 * Defines the process-wide settings object, which starts from the defaults its type declares.
 */
#include "rtl/FormatSettings.h"

TFormatSettings FormatSettings;
