// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles the test programs' shared precompiled headers; nothing else.
