#pragma once

// The decimal separator of every conversion between numbers and text, and of
// the settings file. It is process-wide: taken once from the user's locale
// (LC_NUMERIC) at start-up, and settable by tests.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The separator of the locale named by the environment (LC_ALL, LC_NUMERIC,
// LANG): ',' on a Russian system, '.' on C or English ones.
char DecimalSeparatorFromEnvironment();
