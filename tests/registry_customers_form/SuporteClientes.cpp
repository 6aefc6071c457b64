// The customer tests' shared ground (parties, users, session) built into
// this program too.
#include "registry_customers/SuporteClientes.cpp"
