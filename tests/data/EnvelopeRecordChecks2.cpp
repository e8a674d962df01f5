// Share 2 of the records' round trips (see EnvelopeRecordChecks.h).
#include "tests/data/EnvelopeRecordChecks.h"

namespace envelopetest {
GC_RECORD_CHECKS_SHARE(2)
}  // namespace envelopetest
