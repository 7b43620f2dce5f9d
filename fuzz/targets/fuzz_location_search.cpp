// The location search answer: any bytes give matches or a refusal, and the choice rows of
// the matches offered can always be built.
#include <cstdio>

#include "FuzzFile.h"
#include "FuzzSupport.h"
#include "search/LocationSearch.h"

using namespace sb::search;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto matches = ReadLocationMatches(WriteFuzzFile(data, size));
    if (!matches) return 0;
    for (int index : OfferedMatches(*matches)) {
        FUZZ_CHECK(index >= 0 && index < matches->size());
        ChoiceRowText(matches->at(index));
    }
    return 0;
}
