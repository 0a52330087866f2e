-- Rows the program needs before its first start: every counter, the leave and
-- employee types and pay heads that the code tests by value, and the version row.
-- Load after db/schema/*.sql on empty tables. The organisation itself (units,
-- companies, users, masters, employees) is in db/demo.

-- Counters of hr0910: no_value is the code the next new record gets. The program
-- never inserts a counter row, so every id it can build must be here.
-- Serials stay within 13 characters (the attendance writers keep only 13) and
-- carry the company and unit, so codes never collide across them.
INSERT INTO hr0910.numbersetup (no_id, no_value) VALUES
    ('EGRP_NO',    'EGRP0001'),
    ('EMPT_CODE',  'EMPT000000006'),
    ('LEAVE_CODE', 'L0009'),
    ('OTH_CODE',   'OTH0000000049'),
    ('CMNT_TVM',   'CMNT000001'),
    ('SHIFT_TVM',  'SFT0001'),
    ('SALA_TVM',   'SALA0001'),
    ('SALD_TVM',   'SALD0001'),
    ('HOL_TVM',    'HOL00001'),
    ('CLS_TVM',    'CLS0001'),
    ('BLD_TVM',    'BLD0001'),

    ('DPT_QM_TVM',  'DPTQMTVM0001'),
    ('DPT_QN_TVM',  'DPTQNTVM0001'),
    ('DPT_QVR_TVM', 'DPTQVRTVM0001'),
    ('DES_QM_TVM',  'DESQMTVM0001'),
    ('DES_QN_TVM',  'DESQNTVM0001'),
    ('DES_QVR_TVM', 'DESQVRTVM0001'),
    ('LEAVE_QM_SLNO',  'LVQM000001'),
    ('LEAVE_QN_SLNO',  'LVQN000001'),
    ('LEAVE_QVR_SLNO', 'LVQVR000001'),

    ('EMP_QM_TVM',   'EQMTVM0000001'),
    ('EMP_QM_CRP',   'EQMCRP0000001'),
    ('EMP_QN_TVM',   'EQNTVM0000001'),
    ('EMP_QN_CRP',   'EQNCRP0000001'),
    ('EMP_QVR_TVM',  'EQVRTVM000001'),
    ('EMP_QVR_CRP',  'EQVRCRP000001'),

    ('EMPA_QM_TVM',  'AQMTVM0000001'),
    ('EMPA_QM_CRP',  'AQMCRP0000001'),
    ('EMPA_QN_TVM',  'AQNTVM0000001'),
    ('EMPA_QN_CRP',  'AQNCRP0000001'),
    ('EMPA_QVR_TVM', 'AQVRTVM000001'),
    ('EMPA_QVR_CRP', 'AQVRCRP000001'),

    ('EMPD_QM_TVM',  'DQMTVM0000001'),
    ('EMPD_QM_CRP',  'DQMCRP0000001'),
    ('EMPD_QN_TVM',  'DQNTVM0000001'),
    ('EMPD_QN_CRP',  'DQNCRP0000001'),
    ('EMPD_QVR_TVM', 'DQVRTVM000001'),
    ('EMPD_QVR_CRP', 'DQVRCRP000001'),

    ('EMPB_QM_TVM',  'BQMTVM0000001'),
    ('EMPB_QM_CRP',  'BQMCRP0000001'),
    ('EMPB_QN_TVM',  'BQNTVM0000001'),
    ('EMPB_QN_CRP',  'BQNCRP0000001'),
    ('EMPB_QVR_TVM', 'BQVRTVM000001'),
    ('EMPB_QVR_CRP', 'BQVRCRP000001'),

    ('NS_QM_TVM',    'NQMTVM0000001'),
    ('NS_QM_CRP',    'NQMCRP0000001'),
    ('NS_QN_TVM',    'NQNTVM0000001'),
    ('NS_QN_CRP',    'NQNCRP0000001'),
    ('NS_QVR_TVM',   'NQVRTVM000001'),
    ('NS_QVR_CRP',   'NQVRCRP000001'),

    ('OT_QM_TVM',    'OQMTVM0000001'),
    ('OT_QM_CRP',    'OQMCRP0000001'),
    ('OT_QN_TVM',    'OQNTVM0000001'),
    ('OT_QN_CRP',    'OQNCRP0000001'),
    ('OT_QVR_TVM',   'OQVRTVM000001'),
    ('OT_QVR_CRP',   'OQVRCRP000001'),

    -- Scale codes are read by code alone, so they carry company and unit.
    ('SAL_QM_TVM',   'SQMTVM0001'),
    ('SAL_QM_CRP',   'SQMCRP0001'),
    ('SAL_QN_TVM',   'SQNTVM0001'),
    ('SAL_QN_CRP',   'SQNCRP0001'),
    ('SAL_QVR_TVM',  'SQVRTVM0001'),
    ('SAL_QVR_CRP',  'SQVRCRP0001');

-- User-group counters of the suite; group codes carry the unit because users are
-- joined to their group on the code alone.
INSERT INTO tarvelo.numbersetup (no_id, no_value) VALUES
    ('GRP_TVM', 'GRPTVM001'),
    ('GRP_CRP', 'GRPCRP001');

INSERT INTO tarvelo.versionmaster (pack_code, version_code) VALUES
    ('hr', 'V6.3');

-- Leave and attendance types. Loss of pay of a period = days of L0006 + half the
-- days of L0005. The weekly off (L0007) is written by the fill-in run and the
-- employee form, so the leave entry does not offer it (leave_visible 1).
INSERT INTO hr0910.hr_leavemaster
    (unit_code, leave_code, leave_name, leave_short_code,
     created_by, created_date, created_time, leave_type, leave_visible)
VALUES
    ('TVM', 'L0001', 'DUTY LEAVE',            'DL',  1, '2026/04/01', '10:00:00', '', 0),
    ('TVM', 'L0002', 'EARNED LEAVE',          'EL',  1, '2026/04/01', '10:00:00', '', 0),
    ('TVM', 'L0003', 'CASUAL LEAVE',          'CL',  1, '2026/04/01', '10:00:00', '', 0),
    ('TVM', 'L0004', 'HALF DAY CASUAL LEAVE', 'HCL', 1, '2026/04/01', '10:00:00', '', 0),
    ('TVM', 'L0005', 'HALF DAY LOSS OF PAY',  'HLP', 1, '2026/04/01', '10:00:00', '', 0),
    ('TVM', 'L0006', 'LOSS OF PAY',           'LOP', 1, '2026/04/01', '10:00:00', '', 0),
    ('TVM', 'L0007', 'WEEKLY OFF',            'WO',  1, '2026/04/01', '10:00:00', '', 1),
    ('TVM', 'L0008', 'HALF DAY',              'HD',  1, '2026/04/01', '10:00:00', '', 0);

-- Employee types tested by value: 1 scale-paid, 2 voucher-paid, 4 without
-- earned-leave credit (stipend on the QN slip); 3 and 5 pay professional tax.
INSERT INTO hr0910.hr_emptype
    (unit_code, emp_type_code, emp_type_name, created_by, created_date, created_time)
VALUES
    ('TVM', 'EMPT000000001', 'PERMANENT',    1, '2026/04/01', '10:00:00'),
    ('TVM', 'EMPT000000002', 'VOUCHER PAID', 1, '2026/04/01', '10:00:00'),
    ('TVM', 'EMPT000000003', 'CONTRACT',     1, '2026/04/01', '10:00:00'),
    ('TVM', 'EMPT000000004', 'TRAINEE',      1, '2026/04/01', '10:00:00'),
    ('TVM', 'EMPT000000005', 'PROBATIONER',  1, '2026/04/01', '10:00:00');

-- Pay heads whose codes the salary run and the reports use. Names the code tests:
-- "CONSOLIDATED PAY" and "V.D.A" (QN slip labels); short names "T.A", "ESI EMP" and
-- "PF EMP" (split-up reports). Heads with the same short name are summed together,
-- so every short name here is distinct. PF wages: basic, consolidated pay and DA.
-- Priority follows the code, so the split-up columns come in code order.
INSERT INTO hr0910.hr_otherallowance
    (unit_code, comp_code, allowance_code, allowance_name, allowance_flag,
     created_by, created_date, created_time,
     allowance_sys_flag, allowance_visible, allowance_pf_flag, allowance_priority,
     allowance_short_name)
VALUES
    ('TVM', 'QM', 'OTH0000000001', 'BASIC PAY',             0, 1, '2026/04/01', '10:00:00', 0, 0, 1,  1, 'BASIC'),
    ('TVM', 'QM', 'OTH0000000002', 'CONSOLIDATED PAY',      0, 1, '2026/04/01', '10:00:00', 0, 0, 1,  2, 'CONS PAY'),
    ('TVM', 'QM', 'OTH0000000005', 'LEAVE SURRENDER',       0, 1, '2026/04/01', '10:00:00', 0, 0, 0,  5, 'LV SURR'),
    ('TVM', 'QM', 'OTH0000000006', 'CONVEYANCE ALLOWANCE',  0, 1, '2026/04/01', '10:00:00', 0, 0, 0,  6, 'CONVEYANCE'),
    ('TVM', 'QM', 'OTH0000000011', 'WELFARE FUND',          1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 11, 'WF'),
    ('TVM', 'QM', 'OTH0000000012', 'NIGHT ALLOWANCE',       0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 12, 'NIGHT ALW'),
    ('TVM', 'QM', 'OTH0000000013', 'ADDITIONAL PF',         1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 13, 'ADD PF'),
    ('TVM', 'QM', 'OTH0000000014', 'PROVIDENT FUND',        1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 14, 'PF EMP'),
    ('TVM', 'QM', 'OTH0000000015', 'INTERIM RELIEF',        0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 15, 'IR'),
    ('TVM', 'QM', 'OTH0000000016', 'PERFORMANCE ALLOWANCE', 0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 16, 'PERF ALW'),
    ('TVM', 'QM', 'OTH0000000017', 'V.D.A',                 0, 1, '2026/04/01', '10:00:00', 0, 0, 1, 17, 'VDA'),
    ('TVM', 'QM', 'OTH0000000018', 'TELEPHONE RECOVERY',    1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 18, 'TEL REC'),
    ('TVM', 'QM', 'OTH0000000019', 'H.R.A',                 0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 19, 'HRA'),
    ('TVM', 'QM', 'OTH0000000020', 'C.C.A',                 0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 20, 'CCA'),
    ('TVM', 'QM', 'OTH0000000021', 'MEDICAL ALLOWANCE',     0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 21, 'MED ALW'),
    ('TVM', 'QM', 'OTH0000000022', 'E.S.I',                 1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 22, 'ESI EMP'),
    ('TVM', 'QM', 'OTH0000000023', 'TRAVELLING ALLOWANCE',  0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 23, 'T.A'),
    ('TVM', 'QM', 'OTH0000000026', 'ARREARS',               0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 26, 'ARREARS'),
    ('TVM', 'QM', 'OTH0000000029', 'LABOUR WELFARE FUND',   1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 29, 'LWF'),
    ('TVM', 'QM', 'OTH0000000031', 'ESI EMPLOYER SHARE',    1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 31, 'ESI EMPR'),
    ('TVM', 'QM', 'OTH0000000032', 'PF EMPLOYER SHARE',     1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 32, 'PF EMPR'),
    ('TVM', 'QM', 'OTH0000000034', 'OVERTIME',              0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 34, 'OT'),
    ('TVM', 'QM', 'OTH0000000036', 'GRATUITY',              0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 36, 'GRATUITY'),
    ('TVM', 'QM', 'OTH0000000037', 'EX-GRATIA',             0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 37, 'EX GRATIA'),
    ('TVM', 'QM', 'OTH0000000038', 'LEAVE ENCASHMENT',      0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 38, 'LV ENCASH'),
    ('TVM', 'QM', 'OTH0000000039', 'REIMBURSEMENT',         0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 39, 'REIMB'),
    ('TVM', 'QM', 'OTH0000000041', 'BONUS',                 0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 41, 'BONUS'),
    ('TVM', 'QM', 'OTH0000000042', 'FESTIVAL ALLOWANCE',    0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 42, 'FEST ALW'),
    ('TVM', 'QM', 'OTH0000000044', 'INCENTIVE',             0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 44, 'INCENTIVE'),
    ('TVM', 'QM', 'OTH0000000047', 'D.A (20% OF BASIC)',    0, 1, '2026/04/01', '10:00:00', 0, 0, 1, 47, 'DA 20%'),
    ('TVM', 'QM', 'OTH0000000048', 'TRANSPORT ALLOWANCE',   0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 48, 'TPT ALW');
