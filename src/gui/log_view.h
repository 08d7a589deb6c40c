// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the core's log lines in the read-only QTextEdit, one paragraph per
// line with that line's format, and reads the user's selection back as lines.
// The text and the formats always come from the core; the widget keeps only
// what the user did to it: the selection and the scroll position.
#pragma once

#include <QColor>
#include <QTextCharFormat>

#include <span>
#include <vector>

#include "app/snapshot.h"
#include "display/log_control.h"

class QTextEdit;

// A COLORREF (0x00BBGGRR) as a Qt colour.
QColor qt_colour(COLOUR colour);

// The character format of a line. Automatic colours set nothing, so the
// widget's fixed black text on white paper shows.
QTextCharFormat char_format_of(const LOG_FORMAT& format);

// Rebuilds the log from the lines. After a change of formats alone the
// user's selection and the scroll position stay; after a rewrite of the text
// the selection, which covered text that is gone, is cleared and the caret
// stands at the start.
void show_log_lines(QTextEdit& log, std::span<const LOG_LINE> lines,
                    LOG_CHANGE change);

// The user's selection as lines, the first and last possibly partial, each
// with the format of the line it belongs to; empty when nothing is selected.
// The shown paragraphs are the lines, so a paragraph's number is its line's.
std::vector<LOG_LINE> selected_log_lines(const QTextEdit& log,
                                         std::span<const LOG_LINE> lines);

// Selects the whole log and scrolls it to its top.
void select_all_from_top(QTextEdit& log);
