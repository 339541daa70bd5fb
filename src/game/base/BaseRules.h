#pragma once

// What all parts of the base have in common.

/// Every price in the base is rounded up to a multiple of 10.
int RoundedPrice(float price);
/// In the chapter's resource.
bool CanPay(int price);
/// Also refreshes the header.
void Pay(int price);

/// Says that a way has opened or closed. Does nothing once the world is gone.
void RequestGridScan();
