#pragma once

#include "AddressRange.h"

#include <QCoreApplication>

#include <vector>

class QLabel;
class QStatusBar;
class THexFileData;
class TChecksumSpec;

// The checksum of what the memo lists, at the right end of the status bar beside what the bar says
// otherwise: "CRC-32 von 020000-0201FF: C3B042DA (ungeschriebene Bytes als FF)".
class TChecksumNote {
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    // Nothing listed, or an image without data: no checksum. The checksum of an image that its build left
    // incomplete says so.
    void Show(QStatusBar& status, const THexFileData& image, const std::vector<TAddressRange>& listed,
              const TChecksumSpec& spec, bool incomplete);

private:
    QLabel* Label = nullptr; // in the status bar once an area was listed
};
