#include "recorder/recorder.h"

#include "block/program_names.h"
#include "host/host.h"
#include "recorder/message_file.h"
#include "recorder/message_sentences.h"
#include "shared/order/form.h"
#include "recorder/people_files.h"
#include "block/settings_block.h"

namespace cobalt {

namespace {

void showWaitNotice(Host& host) {
  host.cls();
  host.printLine("PLEASE WAIT A FEW MINUTES");
  host.printLine("WHILE THE INFORMATION IS");
  host.printLine("RECORDED");
}

}  // namespace

void recordOrderForm(FileTable& files, const OrderForm& form, const std::function<void(const std::string&)>& shown,
                     const std::function<void()>& stored) {
  const auto people = recordedPeople(form);
  const auto sentences = composeSentences(form);
  files.beginSet();
  writePeopleFiles(files, people, shown);
  writeMessageFile(files, form.child.personName, sentences, stored);
  files.commitSet();
}

// Sets no screen mode: it prints in the mode the previous program left. The whole form is
// read and checked before the first output file is touched, so a bad form leaves the old
// files as they were; the three files are then replaced as one set, so a kill or a failed
// write never leaves some of them new and some old or missing.
void runRecorder(Host& host, SettingsBlock& /*block*/) {
  showWaitNotice(host);
  host.cls();
  const OrderForm form = readOrderForm(host.files());
  host.cls();
  recordOrderForm(
      host.files(), form, [&host](const std::string& label) { host.printLine(label); }, [&host] { host.print("."); });
  host.chain(kSecondDiskActivity);
}

}  // namespace cobalt
