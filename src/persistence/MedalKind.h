#pragma once

// The medal of a daily-challenge month.
enum class MedalKind { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
