#pragma once
// The columns and filters every party lookup of the catalogue shares, and
// the join of the CNPJs released for a party that its CPF and CNPJ filters
// search.

#include "lookup/catalog/Catalogo.h"

#define PARTY_COLS {"Código", "ID", 60}, {"CNPJ/CPF", "CNPJ_CPF", 110}, {"Razão Social", "", 260}, {"Fantasia", "", 260}
#define PARTY_FILTERS                                                                                                   \
    {"Razão Social", "T", "Cad.RAZAO_SOCIAL"}, {"Fantasia", "T", "Cad.FANTASIA"}, {"Código", "I", "Cad.ID"},             \
        {"CPF", "M", "Cad.CNPJ_CPF", "", kMascaraCPF}, {"CNPJ", "M", "Cad.CNPJ_CPF", "", kMascaraCNPJ}
#define RELEASED_JOIN                                                                                                   \
    "\rleft join (select c.fk_cadastro, List(c.CNPJ)CNPJ_LIBERADO from CADASTRO_CNPJ_LIBERADO c group by "             \
    "1)liberado on (liberado.fk_cadastro = cad.id)"
#define RELEASED_FILTERS                                                                                                \
    {"Razão Social", "T", "Cad.RAZAO_SOCIAL"}, {"Fantasia", "T", "Cad.FANTASIA"}, {"Código", "I", "Cad.ID"},             \
        {"CPF", "MC", "cad.CNPJ_CPF = '@cnpj_cpf' or liberado.CNPJ_LIBERADO like '%@cnpj_cpf%'", "CNPJ_CPF",            \
         kMascaraCPF},                                                                                                    \
        {"CNPJ", "MC", "cad.CNPJ_CPF = '@cnpj_cpf' or liberado.CNPJ_LIBERADO like '%@cnpj_cpf%'", "CNPJ_CPF",           \
         kMascaraCNPJ}
