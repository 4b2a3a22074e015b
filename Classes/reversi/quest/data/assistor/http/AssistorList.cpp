/*
 * Appends a copy of each assistor row, so the list does not depend on the data manager's own rows.
 */
#include "reversi/quest/data/assistor/http/AssistorList.h"

#include "reversi/quest/data/TempRows.h"

namespace reversi::quest::data::assistor::http {

bool AssistorList::InitWithGameDataManager() {
    for (const lib::orm::VAssistorMain* row : tempRows<lib::orm::VAssistorMain>()) vAssistorMainList.push_back(*row);
    return true;
}

} // namespace reversi::quest::data::assistor::http
