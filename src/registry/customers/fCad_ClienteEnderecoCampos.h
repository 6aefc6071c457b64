#pragma once
// The fields of a customer address page, shared by the customer screens.
// Each page gives its own suffix so the controls keep distinct names.

#include "ui/forms/CamposFormulario.h"

#define NX_ENDERECO(pagina, sufixo)                                                                                   \
    {.Campo = "CEP", .Rotulo = "CEP", .Pagina = pagina, .Nome = "DBEd_CEP" sufixo},                                   \
        {.Campo = "TIPO", .Rotulo = "Tipo", .Pagina = pagina, .Nome = "DBEd_Tipo" sufixo},                            \
        {.Campo = "LOGRADOURO", .Rotulo = "Endereço", .Pagina = pagina, .Extensao = 2, .Nome = "DBEd_Logradouro" sufixo}, \
        {.Campo = "NUMERO", .Rotulo = "Número", .Pagina = pagina, .Nome = "DBEd_Numero" sufixo},                      \
        {.Campo = "COMPLEMENTO", .Rotulo = "Complemento", .Pagina = pagina, .Nome = "DBEd_Complemento" sufixo},       \
        {.Campo = "BAIRRO", .Rotulo = "Bairro", .Pagina = pagina, .Nome = "DBEd_Bairro" sufixo},                      \
        {.Campo = "PAIS", .Rotulo = "País", .Pagina = pagina, .SomenteLeitura = true, .Nome = "DBEd_Pais" sufixo},    \
        {.Campo = "UF",                                                                                              \
         .Rotulo = "UF",                                                                                             \
         .Tipo = TpCmp_Combo,                                                                                        \
         .Pagina = pagina,                                                                                           \
         .Itens = "EX|TO|SE|SC|RS|RR|RO|RN|RJ|PR|PI|PE|PB|PA|MT|MS|MG|MA|GO|ES|DF|CE|BA|AP|AM|AL|AC|SP",              \
         .Nome = "DBCmb_UF" sufixo},                                                                                 \
        {.Campo = "CIDADE", .Rotulo = "Cidade", .Pagina = pagina, .Nome = "DBEd_Cidade" sufixo},                      \
        {.Campo = "FONE", .Rotulo = "Fone", .Pagina = pagina, .Nome = "DBEd_Fone" sufixo},                            \
        {.Campo = "FONE_OUTRO", .Rotulo = "Fone Outro", .Pagina = pagina, .Nome = "DBEd_FoneOutro" sufixo},           \
        {.Campo = "FAX", .Rotulo = "Fax", .Pagina = pagina, .Nome = "DBEd_Fax" sufixo},                               \
        {.Campo = "CELULAR", .Rotulo = "Celular", .Pagina = pagina, .Nome = "DBEd_Celular" sufixo},                   \
        {.Campo = "CONTATO", .Rotulo = "Contato", .Pagina = pagina, .Nome = "DBEd_Contato" sufixo},                   \
        {.Campo = "CONTATO_EMAIL", .Rotulo = "Contato E-Mail", .Pagina = pagina, .Nome = "DBEd_ContatoEmail" sufixo}, \
    {                                                                                                                \
        .Campo = "OBSERVACAO", .Rotulo = "Observações", .Tipo = TpCmp_Memo, .Pagina = pagina, .Extensao = 2,          \
        .Nome = "DBMm_Observacao" sufixo                                                                             \
    }
