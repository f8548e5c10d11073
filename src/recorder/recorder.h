#pragma once
#include <functional>
#include <string>

namespace cobalt {

class FileTable;
class Host;
struct OrderForm;
struct SettingsBlock;

// Replaces MESS, BIRTH.DAY and FRNDLST from the form, as one set. `shown` is told each person's
// label as it is recorded, `stored` each sentence.
void recordOrderForm(FileTable& files, const OrderForm& form, const std::function<void(const std::string&)>& shown,
                     const std::function<void()>& stored);

// RECORDER
void runRecorder(Host& host, SettingsBlock& block);

}  // namespace cobalt
