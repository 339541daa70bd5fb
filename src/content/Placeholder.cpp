// Keeps this layer's library from being empty.
