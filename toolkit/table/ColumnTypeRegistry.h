#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace vorlan::toolkit {

class ColStreamReader;
class TColumn;
class TGridTable;

// One registered column class and the type code stored for it in "Col" data.
struct TColumnTypeStorage {
    std::type_index ColumnClass;
    int TypeCode;
    std::function<std::unique_ptr<TColumn>(TGridTable&, ColStreamReader&)> CreateFromReader;
};

// The five column classes: enumeration 0, integer 1, float 2, flex 3, text 4.
const std::vector<TColumnTypeStorage>& ColumnTypes();

// The type code of a column's class; -1 for a class that is not registered.
int ColumnTypeCode(const TColumn& column);

// The registered class of a type code; nullptr when none.
const TColumnTypeStorage* FindColumnType(int typeCode);

} // namespace vorlan::toolkit
