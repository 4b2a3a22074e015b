#pragma once
// The rows of one table of the last answers, typed by the record class that names the table.
#include <string>
#include <vector>

#include "lib/orm/GameDataManager.h"

namespace reversi::quest::data {

template <class Record>
std::vector<const Record*> tempRows() {
    std::vector<const Record*> rows;
    for (lib::orm::BaseOrm* row :
         lib::orm::GameDataManager::GetInstance()->GetTempOrmData(std::string(Record::TABLE_NAME)))
        rows.push_back(static_cast<const Record*>(row));
    return rows;
}

template <class Record>
std::vector<Record> tempCopies() {
    std::vector<Record> copies;
    for (const Record* row : tempRows<Record>()) copies.push_back(*row);
    return copies;
}

} // namespace reversi::quest::data
