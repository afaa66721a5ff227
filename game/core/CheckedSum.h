// CheckedSum: adds to a stored amount (money, experience, their counters) without leaving the
// 32-bit range the store keeps: a sum past it stays at the range's end, and one line says so.
#pragma once

#include <string>

// `what` names the amount in that line ("money", "playerExp").
int CheckedSum(int total, long long add, const std::string& what);
