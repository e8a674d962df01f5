// Share 1 of the records' round trips (see EnvelopeRecordChecks.h).
#include "tests/data/EnvelopeRecordChecks.h"

namespace envelopetest {
GC_RECORD_CHECKS_SHARE(1)
}  // namespace envelopetest
