/*
 * Maps each column class to the type code stored for it and to the factory that reads it back. The
 * table is built once, on first use, and both lookups are linear searches over it.
 */
#include "ColumnTypeRegistry.h"

#include "EnumColumn.h"
#include "FloatColumn.h"
#include "IntColumn.h"
#include "StringColumn.h"
#include "TableColumn.h"

namespace vorlan::toolkit {

const std::vector<TColumnTypeStorage>& ColumnTypes() {
    // The codes are stored in "Col" data and must never change.
    static const std::vector<TColumnTypeStorage> types = {
        {typeid(TEnumColumn), 0, &TEnumColumn::CreateFromReader},
        {typeid(TIntColumn), 1, &TIntColumn::CreateFromReader},
        {typeid(TFloatColumn), 2, &TFloatColumn::CreateFromReader},
        {typeid(TTableColumn), 3, &TTableColumn::CreateFromReader},
        {typeid(TStringColumn), 4, &TStringColumn::CreateFromReader},
    };
    return types;
}

// Compares the exact dynamic type, so a class derived from a registered one gets -1.
int ColumnTypeCode(const TColumn& column) {
    for (const auto& type : ColumnTypes())
        if (type.ColumnClass == std::type_index(typeid(column))) return type.TypeCode;
    return -1;
}

const TColumnTypeStorage* FindColumnType(int typeCode) {
    for (const auto& type : ColumnTypes())
        if (type.TypeCode == typeCode) return &type;
    return nullptr;
}

} // namespace vorlan::toolkit
