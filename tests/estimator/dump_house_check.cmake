# Prices the example house with the dump tool, which links as the Estimator does (with the
# estimator's own answers to what the model asks of the design program's windows), and compares
# the estimate with the one the estimator's tests check in (made with the design program's own).
# cmake -DEMULATOR=... -DDUMP=... -DCONTENT=... -DEXPECTED=... -DPRINTED=... -P dump_house_check.cmake
execute_process(COMMAND ${EMULATOR} ${DUMP} house --content ${CONTENT}
                OUTPUT_VARIABLE printed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dump_estimate ended with ${result}")
endif()
file(READ ${EXPECTED} expected)
string(REPLACE "\r" "" printed "${printed}")
string(REPLACE "\r" "" expected "${expected}")
if(NOT printed STREQUAL expected)
    file(WRITE ${PRINTED} "${printed}")
    message(FATAL_ERROR "the house's estimate differs from ${EXPECTED}; the dump tool printed ${PRINTED}")
endif()
