// SPDX-License-Identifier: GPL-3.0-or-later
// What a copy command puts on the clipboard, in the three flavours that a
// rich text control offers: plain text with CR LF line breaks exactly as the
// core made it, HTML and RTF that keep each line's colours and effects.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <span>

#include "display/window_services.h"

class QMimeData;

// The flavours in the font of the control the lines were copied from.
QString html_of(std::span<const LOG_LINE> lines,
                COPIED_FROM source = COPIED_FROM::output_log);
QByteArray rtf_of(std::span<const LOG_LINE> lines,
                  COPIED_FROM source = COPIED_FROM::output_log);

std::unique_ptr<QMimeData> mime_data_of(const CLIPBOARD_CONTENT& content);
