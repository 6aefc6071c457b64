#pragma once
// Conversions between the QVariant the system's code passes around and the
// database values of the platform layer, and the text form of a value as
// the screens show it (pt-BR: "12,5", "31/12/2024").

#include "platform/firebird/Value.h"

#include <QVariant>

nx::fb::Value VariantToValue(const QVariant &pValor);
// Exact NUMERIC values with decimals become double; without decimals, integers.
QVariant ValueToVariant(const nx::fb::Value &pValor);
QString ValueToDisplayText(const nx::fb::Value &pValor);
