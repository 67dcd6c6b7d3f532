#pragma once

#include <QString>

// The interface font family: "Inter" when installed, else "Noto Sans" when installed,
// else "DejaVu Sans". Chosen on the first call and kept for the process.
QString appFontFamily();
